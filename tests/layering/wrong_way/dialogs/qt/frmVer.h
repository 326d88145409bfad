#pragma once
#include "panel/qt/frmMain.h"
#include <QDialog>
