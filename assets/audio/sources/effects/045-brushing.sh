at 0,0.5 0 swish 0.24 1800 7500
at 0.25,0.75 -3 swish 0.22 1100 5000
level -4
