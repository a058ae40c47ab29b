at 0 -11 swish 0.18 500 3000
at 0.16 0 wood 225 0.22
at 0.17 -3 crackle 0.2 600 1700
at 0.52,0.64 -8 wood 380 0.12
echoing 30
