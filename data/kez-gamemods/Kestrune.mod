Kestrune: the main campaign
1
level-0-tutorial
Tutorial: First contact
