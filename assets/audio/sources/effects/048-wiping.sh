at 0,0.52 0 swish 0.3 500 2600
at 0.27 -2 swish 0.26 700 3400
at 0.62 -9 creak 0.14 500 750 1500
level -4
