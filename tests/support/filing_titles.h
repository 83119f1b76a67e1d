// Sixty books in six languages in the order a librarian files their titles under the root
// collation with the English articles (the C locale): articles, accents, case, numbers,
// ligatures, compound names. Each carries the letter of the letter bar it files under (0 before A).
#pragma once

#include <array>

namespace quillery::testing {

// One row of the table: the title and author as typed into a book, and the place on the letter bar
// expected for it.
struct FiledBook {
    // Keeps its leading article and its own case, so the code under test has to do the skipping
    // and folding.
    const char* title;
    const char* author;
    // Runs from 1 for A to 26 for Z, with 0 for titles that start with a digit. It follows the
    // word the title files under: "The Hobbit" has 8 for H, while "Die Verwandlung" has 4 for D,
    // since only English articles are skipped. Accented letters and ligatures count as their base
    // letter, so "Ñandú" has 14 and "Œuvres complètes" 15.
    int letter;
};

// The position in the array is the expected rank, so a new book must go in at its filing place and
// the size must grow with it. Some neighbours pin one rule each: "Volume 2" precedes "Volume 10"
// because numbers compare by value, "emma" precedes "Emma", and "Strassburg" precedes
// "Straßenbahn" because ß files as ss and b comes before e. The letters never decrease down the
// list, and Q, R, T, W, X and Y have no book.
inline constexpr std::array<FiledBook, 60> kFiledBooks = {{
    {"10 Little Rabbits", "Moss, Ann", 0},
    {"1984", "Orwell, George", 0},
    {"2001: A Space Odyssey", "Clarke, Arthur C.", 0},
    {"The Adventures of Tom Sawyer", "Twain, Mark", 1},
    {"Æsop's Fables", "Aesop", 1},
    {"Ägyptische Mythen", "Brunner-Traut, Emma", 1},
    {"Alice's Adventures in Wonderland", "Carroll, Lewis", 1},
    {"an Apple a Day", "Pérez, Lucía", 1},
    {"apple pie", "Baker, Ruth", 1},
    {"Ávila y sus murallas", "Sánchez Albornoz, Claudio", 1},
    {"Brave New World", "Huxley, Aldous", 2},
    {"The Catcher in the Rye", "Salinger, J. D.", 3},
    {"Cien años de soledad", "García Márquez, Gabriel", 3},
    {"Der Besuch der alten Dame", "Dürrenmatt, Friedrich", 4},
    {"Die Verwandlung", "Kafka, Franz", 4},
    {"Don Quijote", "Cervantes, Miguel de", 4},
    {"Dune", "Herbert, Frank", 4},
    {"Eine kleine Nachtmusik", "Mörike, Eduard", 5},
    {"El Aleph", "Borges, Jorge Luis", 5},
    {"Émile", "Rousseau, Jean-Jacques", 5},
    {"emma", "Austen, Jane", 5},
    {"Emma", "Austen, Jane", 5},
    {"Fahrenheit 451", "Bradbury, Ray", 6},
    {"Faust", "Goethe, Johann Wolfgang von", 6},
    {"Gödel, Escher, Bach", "Hofstadter, Douglas", 7},
    {"Gone with the Wind", "Mitchell, Margaret", 7},
    {"Harry Potter and the Philosopher's Stone", "Rowling, J. K.", 8},
    {"Het Achterhuis", "Frank, Anne", 8},
    {"The Hobbit", "Tolkien, J. R. R.", 8},
    {"I promessi sposi", "Manzoni, Alessandro", 9},
    {"Il nome della rosa", "Eco, Umberto", 9},
    {"Im Westen nichts Neues", "Remarque, Erich Maria", 9},
    {"Jane Eyre", "Brontë, Charlotte", 10},
    {"Kafka on the Shore", "Murakami, Haruki", 11},
    {"L'Étranger", "Camus, Albert", 12},
    {"La Peste", "Camus, Albert", 12},
    {"Le Petit Prince", "Saint-Exupéry, Antoine de", 12},
    {"Les Misérables", "Hugo, Victor", 12},
    {"Lord of the Flies", "Golding, William", 12},
    {"Madame Bovary", "Flaubert, Gustave", 13},
    {"Max Havelaar", "Multatuli", 13},
    {"Mémoires d'Hadrien", "Yourcenar, Marguerite", 13},
    {"Moby-Dick", "Melville, Herman", 13},
    {"Nada", "Laforet, Carmen", 14},
    {"Ñandú", "Güiraldes, Ricardo", 14},
    {"O Alquimista", "Coelho, Paulo", 15},
    {"Œuvres complètes", "Rimbaud, Arthur", 15},
    {"Of Mice and Men", "Steinbeck, John", 15},
    {"Oliver Twist", "Dickens, Charles", 15},
    {"Ørsted's Legacy", "Jensen, Søren", 15},
    {"Pippi Långstrump", "Lindgren, Astrid", 16},
    {"Pride and Prejudice", "Austen, Jane", 16},
    {"Strassburg", "Schmidt, Jutta", 19},
    {"Straßenbahn", "Weber, Max", 19},
    {"Über das Marionettentheater", "Kleist, Heinrich von", 21},
    {"Un amour de Swann", "Proust, Marcel", 21},
    {"Vingt mille lieues sous les mers", "Verne, Jules", 22},
    {"Volume 2", "van Gogh, Vincent", 22},
    {"Volume 10", "van Gogh, Vincent", 22},
    {"Zorba the Greek", "Kazantzakis, Nikos", 26},
}};

}  // namespace quillery::testing
