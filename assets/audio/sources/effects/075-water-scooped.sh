at 0 -6 swish 0.4 400 3000
at 0.05 0 bubbles 0.7 55 620
at 0.8 -7 drip 1050 0.08
level -2
