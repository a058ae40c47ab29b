at 0 0 wood 1300 0.05
at 0.22 -3 wood 1420 0.05
at 0.37,0.47,0.53 -8 wood 1360 0.04
echoing 65
level -3
