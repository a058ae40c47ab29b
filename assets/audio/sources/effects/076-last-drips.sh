at 0 0 drip 760 0.11
at 0.3 -4 drip 1010 0.09
at 0.72 -8 drip 880 0.1
echoing 45
level -4
