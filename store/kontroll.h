// Checks across the records of one tournament, made when a tournament is
// chosen and before anything is computed from it: every start number once in
// n.T, games and withdrawals only between numbers of the field, nobody twice
// in one round. A damaged file throws SkadadFil naming the file and record.
// It is store::lasTurnering (store/turneringsdata.h) for callers that keep
// nothing of what was read.
#pragma once

namespace store {

void kontrolleraTurnering(int turnnr);

} // namespace store
