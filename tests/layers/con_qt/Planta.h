// A core file that wrongly reaches the window layer.
#pragma once
#include <QWidget>
