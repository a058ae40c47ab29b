at 0 -2 wood 840 0.06
at 0.04 0 ring 1.5 98 0.1 "[eb]"
echoing 60
level -2
