at 0 0 swish 2.2 200 900 + equalizer 420 12q 16
at 0.9 -10 drip 950 0.1
echoing 75
level -3
