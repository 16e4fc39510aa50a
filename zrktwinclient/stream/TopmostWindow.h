#pragma once

class QWidget;

// Shows one of our own top-level windows and lifts it above the others.
// The toolbar and its border windows carry Qt's stay-on-top and bypass
// hints, so raising them is what puts them in the topmost band on X11.
void RaiseWindowTopmost(QWidget* window);
