// Where the runner finds the desktop save until it includes the sqlite backend's header itself.
#pragma once

#include "engine/storage/sqlite/sqlite_store.h"
