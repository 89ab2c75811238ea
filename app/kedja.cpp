#include "app/kedja.h"

#include "pairing/tatillbaka.h"
#include "reports/tillbehor.h"
#include "store/catalogue.h"
#include "store/files.h"
#include "store/text.h"

namespace app {

Svar svar(const Visa &visa, const Medtext &fraga) { return svar(fraga, visa(fraga)); }

Parning para(const store::Turneringsdata &t) {
  Parning p{pairing::draxning(t, t.lottning(), t.turnering.antalronder), std::nullopt};
  switch (p.draxning.utfall) {
  case pairing::Draxutfall::parad: break;
  case pairing::Draxutfall::ingenrond: p.meddelande = Med::ingenFlerRond; break;
  case pairing::Draxutfall::last: p.meddelande = Med::systemetLast; break;
  }
  return p;
}

void tatillbaka(const store::Turneringsdata &t) {
  if (t.valfritt())
    pairing::tatillbakavalfrirond(t.turnnr);
  else
    pairing::TaTillbaka{t};
}

Rapportutfall forberedRapport(const store::Turneringsdata &t, const Rapportorder &o,
                              const Visa &fraga) {
  Rapportutfall u;
  switch (o.vilkpaint) {
  case kod::deltagarlista: u.rapport = reports::deltagarlista(t, o.tnamn, o.spelare); break;
  case kod::rondlista: {
    Parning p = para(t);
    if (p.meddelande) {
      u.meddelande = p.meddelande;
      break;
    }
    u.parning = p.draxning.lista;
    const bool medstartnummer = svar(fraga, medtext(Med::rondlistaStartnummer)) == Svar::ja;
    u.rapport = reports::rondlista(t, o.tnamn, p.draxning.valdrond, std::move(p.draxning.lista),
                                   medstartnummer);
    break;
  }
  case kod::stallning:
    if (o.pstallningval != variant::vanlig)
      u.rapport = reports::prisstallning(t, o.tnamn, o.pstallningval);
    else
      u.rapport = reports::stallningslista(t, o.tnamn);
    break;
  case kod::tidigareresultat:
    u.rapport = reports::resultatlista(t, o.tnamn, o.rond, o.spelare);
    if (!u.rapport) {
      u.meddelande = Med::aldrigSpelad;
      u.slappForeMeddelande = true;
    }
    break;
  case kod::rankinggrupper:
    u.rapport = reports::rankinggrupplista(t, o.tnamn);
    if (!u.rapport) u.meddelande = Med::ingaRankinggrupper;
    break;
  case kod::egenkategori: u.rapport = reports::kategorilista(t, o.tnamn, o.kategori); break;
  case kod::slutrapport: u.rapport = reports::slutrapport(t, o.tnamn); break;
  default: break;
  }
  return u;
}

namespace {

Utfall fonster(const Session &s, Lage lage = Lage::vanlig) {
  Utfall u;
  u.slag = Utfall::Slag::fonster;
  const Kommandorad *rad = kodrad(s.vilkpaint);
  u.fonster = rad ? rad->fonster : Fonster::rapport;
  u.lage = lage;
  return u;
}

Utfall meddela(Medtext t, bool slappForst = false) {
  Utfall u;
  u.slag = Utfall::Slag::meddelande;
  u.meddelande = std::move(t);
  u.slappForeMeddelande = slappForst;
  return u;
}

// Code 8: asks before it takes back the latest round.
Utfall tatillbakaKedja(const Session &s, const Visa &visa) {
  const auto &t = s.turnering;
  store::ensure(t.valfritt() ? store::fil::VALFRI : t.fil('R'));
  const int rond = t.senasterond();
  const std::string namn = store::fromCp1252(t.turnering.tnamn);
  if (rond <= 0) return meddela(ingenRondAttTaTillbaka(namn));
  if (svar(visa, taTillbakaFraga(namn, rond)) == Svar::ja) {
    tatillbaka(t);
    visa(tillbakatagen(namn, rond));
  }
  return Utfall{};
}

// Late entry and withdrawal run in their own mode under free scores.
Lage spelarlage(const store::Turneringsdata &t) {
  return t.valfritt() ? Lage::valfritt : Lage::vanlig;
}

} // namespace

Utfall korKommando(Session &s, const Visa &visa) {
  switch (s.vilkpaint) {
  case kod::deltagarlista:
  case kod::rondlista:
  case kod::stallning:
  case kod::tidigareresultat:
  case kod::rankinggrupper:
  case kod::slutrapport: {
    Rapportorder o{.vilkpaint = s.vilkpaint,
                   .pstallningval = s.pstallningval,
                   .tnamn = s.turnering.turnering.tnamn,
                   .rond = s.valdrond,
                   .kategori = {},
                   .spelare = s.slistab};
    Rapportutfall r = forberedRapport(s.turnering, o, visa);
    if (!r.rapport) {
      if (!r.meddelande) return Utfall{};
      return meddela(medtext(*r.meddelande), r.slappForeMeddelande);
    }
    if (s.vilkpaint == kod::rondlista) s.slistab = std::move(r.parning);
    s.valdrond = r.rapport->rapport.valdrond;
    Utfall u;
    u.slag = Utfall::Slag::rapport;
    u.rapport = std::move(r.rapport);
    return u;
  }
  case kod::resultat: {
    Parning p = para(s.turnering);
    if (p.meddelande) return meddela(medtext(*p.meddelande));
    s.valdrond = p.draxning.valdrond;
    return fonster(s);
  }
  case kod::tatillbaka: return tatillbakaKedja(s, visa);
  case kod::avbrutna: return fonster(s, Lage::uppskjutna);
  case kod::angra: return fonster(s, Lage::rattelser);
  case kod::tillkommer:
  case kod::utgar: return fonster(s, spelarlage(s.turnering));
  case kod::egenkategori:
  case kod::startlista:
  case kod::spelaruppgifter:
  case kod::nyakategorier:
  case kod::sorteradlista: return fonster(s);
  default: return Utfall{};
  }
}

} // namespace app
