at 0 0 wood 980 0.08
at 0.05 -7 wood 1120 0.06
at 0 -6 thud 210 0.1
echoing 30
