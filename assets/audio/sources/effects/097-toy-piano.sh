at 0 0 ring 1.1 10 0.14 "g e a g"
level -3
