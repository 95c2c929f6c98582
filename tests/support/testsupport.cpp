// Does nothing when called; its definition only provides a linkable symbol.
void corvantisTestSupportAnchor() {}
