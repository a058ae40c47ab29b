at 0 0 wood 340 0.13
at 0 -5 thud 150 0.12
at 0.075 -8 wood 450 0.08
echoing 20
