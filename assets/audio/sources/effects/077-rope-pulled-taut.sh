at 0 -5 swish 0.25 600 3000
at 0.18 0 creak 0.6 28 75 340
at 0.72 -4 thud 135 0.16
