// Encoding and decoding of records to their exact on-disk bytes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "store/text.h"

namespace store {

namespace detail {

// Writes a record's fields into its R::bytes of a buffer sized beforehand:
// files of thousands of records are encoded on every pairing, and a string
// grown byte by byte costs more than the rest of the write.
struct Encoder {
  char *p;
  char *slut;
  char *plats(std::size_t n) {
    if (static_cast<std::size_t>(slut - p) < n)
      throw std::logic_error("record layout does not match its length");
    char *at = p;
    p += n;
    return at;
  }
  void i32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    char *at = plats(4);
    for (int i = 0; i < 4; ++i)
      at[i] = static_cast<char>((u >> (8 * i)) & 0xff);
  }
  void f64(double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, 8);
    char *at = plats(8);
    for (int i = 0; i < 8; ++i)
      at[i] = static_cast<char>((u >> (8 * i)) & 0xff);
  }
  // Text longer than N-1 bytes is cut so the NUL always fits; the rest is zeros.
  template <std::size_t N> void text(const std::string &s) {
    std::size_t n = std::min(s.size(), N - 1);
    n = std::min(n, std::strlen(s.c_str()));
    char *at = plats(N);
    std::memcpy(at, s.data(), n);
    std::memset(at + n, 0, N - n);
  }
};

struct Decoder {
  const char *p;
  void i32(std::int32_t &v) {
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
      u |= std::uint32_t(static_cast<unsigned char>(p[i])) << (8 * i);
    v = static_cast<std::int32_t>(u);
    p += 4;
  }
  void f64(double &v) {
    std::uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
      u |= std::uint64_t(static_cast<unsigned char>(p[i])) << (8 * i);
    std::memcpy(&v, &u, 8);
    p += 8;
  }
  // Reads up to the NUL; a field with no NUL at all is taken whole.
  template <std::size_t N> void text(std::string &s) {
    const void *nul = std::memchr(p, '\0', N);
    s.assign(p, nul ? static_cast<const char *>(nul) - p : N);
    p += N;
  }
};

// Decodes like Decoder and notes the first field that cannot be what the
// program wrote: a text without its NUL or with control characters, or a
// number that is not finite.
struct Granskare {
  const char *p;
  const char *fel = nullptr;
  void i32(std::int32_t &v) {
    Decoder d{p};
    d.i32(v);
    p = d.p;
  }
  void f64(double &v) {
    Decoder d{p};
    d.f64(v);
    p = d.p;
    if (!fel && !std::isfinite(v)) fel = "talet är inte ändligt";
  }
  template <std::size_t N> void text(std::string &s) {
    Decoder d{p};
    d.template text<N>(s);
    if (!fel && s.size() == N) fel = "texten saknar avslutande NUL";
    if (!fel && !kanLagras(s)) fel = "texten innehåller styrtecken";
    p = d.p;
  }
};

// Visits a record about to be written and throws OlagligText for a text
// field the readers would refuse.
struct Textvakt {
  void i32(const std::int32_t &) {}
  void f64(const double &) {}
  template <std::size_t N> void text(const std::string &s) {
    // The encoder cuts at N-1 bytes; a NUL before that would silently cut
    // the text, so it is refused like every control character.
    const std::string lagras = s.substr(0, N - 1);
    if (!kanLagras(lagras)) throw OlagligText(lagras);
  }
};

} // namespace detail

// Throws OlagligText when a text field of `r` may not be stored.
template <class R> void vaktaText(const R &r) {
  detail::Textvakt v;
  R::fields(r, v);
}

// Writes the record's bytes at `at`, which has room for exactly R::bytes.
template <class R> void encodeAt(char *at, const R &r) {
  detail::Encoder e{at, at + R::bytes};
  R::fields(r, e);
  if (e.p != e.slut) throw std::logic_error("record layout does not match its length");
}

// The record's bytes as they stand on disk (exactly R::bytes long).
template <class R> std::string encode(const R &r) {
  std::string out(R::bytes, '\0');
  encodeAt(out.data(), r);
  return out;
}

// Decodes one record from at least R::bytes bytes at p.
template <class R> R decode(const char *p) {
  R r;
  detail::Decoder d{p};
  R::fields(r, d);
  if (static_cast<std::size_t>(d.p - p) != R::bytes)
    throw std::logic_error("record layout does not match its length");
  return r;
}

} // namespace store
