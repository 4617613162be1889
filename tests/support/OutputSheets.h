#pragma once

// The label sheets of an output page's mix mark: orange while the output
// mixes more than its own source, white otherwise.
namespace outputsheets {
inline const char *const mixed = "QLabel{color:rgb(255,166,0);background-color: rgb(255, 255, 255，0);border:0px;}";
inline const char *const plain = "QLabel{color:rgb(255,255,255);background-color: rgb(255, 255, 255，0);border:0px;}";
}
