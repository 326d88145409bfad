// The module, what it uses, its own test folder and the test support.
#include <gtest/gtest.h>
#include "panel/drive_panel.h"
#include "runtime/value.h"
#include "tests/panel/rows.h"
#include "tests/support/temp_dir.h"
