// The conversion lives in the kit that the tool windows share.
#pragma once

#include "ui/kit/text.h"
