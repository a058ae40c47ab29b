at 0 0 creak 0.5 110 260 2600
at 0 -11 swish 0.5 2000 7000
level -4
