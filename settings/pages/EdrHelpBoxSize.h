#pragma once
// The outer size of the EDR help box, the one help box that offers a mail to
// technical support beside OK. The general page's classic EDR row and the
// settings list's classic headsets show the same box; the fit test measures it.
constexpr int EDR_HELP_BOX_WIDTH = 510;
constexpr int EDR_HELP_BOX_HEIGHT = 200;
