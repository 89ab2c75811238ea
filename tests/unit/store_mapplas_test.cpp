// The folder lock: one writer at a time across processes, re-entrant within one.
#include "store/mapplas.h"
#include "tempdir.h"

#include <chrono>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace store_mapplas {

using namespace std::chrono_literals;

class Mapplas : public InTempDir {};

TEST_F(Mapplas, SecondProcessIsRefusedWhileTheFirstHoldsIt) {
  // One pipe each way, so neither side can read back its own byte.
  int haller[2], slapp[2];
  ASSERT_EQ(pipe(haller), 0);
  ASSERT_EQ(pipe(slapp), 0);
  pid_t barn = fork();
  ASSERT_GE(barn, 0);
  if (barn == 0) {
    // The child takes the lock, says so, and keeps it until told to go.
    store::Mapplas las(".");
    char c = 'x';
    (void)!write(haller[1], &c, 1);
    char d;
    (void)!read(slapp[0], &d, 1);
    _exit(0);
  }
  char c;
  ASSERT_EQ(read(haller[0], &c, 1), 1);
  auto fore = std::chrono::steady_clock::now();
  EXPECT_THROW(store::Mapplas(".", 200ms), store::MappUpptagen);
  EXPECT_GE(std::chrono::steady_clock::now() - fore, 200ms);
  (void)!write(slapp[1], &c, 1);
  int status = 0;
  waitpid(barn, &status, 0);
  for (int fd : {haller[0], haller[1], slapp[0], slapp[1]})
    close(fd);
  // Released when the holder ended: taken at once now.
  EXPECT_NO_THROW(store::Mapplas(".", 0ms));
}

TEST_F(Mapplas, NestedHoldersInOneProcessShareTheLock) {
  // Another process is asked through flock(1): a forked child would share
  // this process's descriptor and with it the lock.
  auto annanFarLasa = [] { return std::system("flock -n .draxlas true") == 0; };
  {
    store::Mapplas yttre(".");
    { store::Mapplas inre(".", 0ms); }
    EXPECT_FALSE(annanFarLasa()); // still held by the outer holder
  }
  EXPECT_TRUE(annanFarLasa());
}

} // namespace store_mapplas
