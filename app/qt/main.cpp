#include "app/qt/application.h"

int main(int argc, char** argv) { return RunSpacewarden(argc, argv); }
