// A source the house style would change (the format check's own test: it must
// name this file). Kept as it is; the tree-wide check leaves tests/format/ out.
int  Sum( int a,int b ){return a+b ;}
