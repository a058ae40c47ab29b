at 0 -14 swish 0.14 900 5000
at 0.02 0 ring 0.55 12 0.07 "g d'"
level -1
