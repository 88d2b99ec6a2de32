"""The track maker: turns the descriptions in courses/ into models and templates."""
