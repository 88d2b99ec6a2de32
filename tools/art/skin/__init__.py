"""Draws the UI skin: panels, controls, medals, the logo and the loading picture."""
