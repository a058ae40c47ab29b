at 0 0 creak 2.4 34 22 130
at 6.4 -1 creak 2.2 26 52 170
at 7.2 -6 swish 1.6 2500 8000
echoing 70
level -1
