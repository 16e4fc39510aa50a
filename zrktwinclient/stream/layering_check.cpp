// Links every stream view with only what the views may use; it runs no
// code. A view that calls into the main window or the controller breaks
// this link.
int main() { return 0; }
