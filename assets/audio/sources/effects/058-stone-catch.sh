at 0 0 wood 700 0.07
at 0.08 -1 thud 160 0.18
echoing 55
