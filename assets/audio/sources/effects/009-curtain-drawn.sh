at 0 0 swish 0.6 500 4500
at 0.04 -7 clatter 0.5 45 3200
level -3
