at 0 -5 swish 0.24 200 1700
at 0.18 0 thud 145 0.16
level -3
