/*
 * Builds the fixed list of signal head codes and their icons, as a new vector on each call.
 */
#include "marvo/signals/signal_catalogue.h"

#include "marvo/resources/resource_ids.h"

std::vector<M_RoadSign> BuildSignalCatalogue()
{
    using namespace ResId;
    // The dialog collects the icons in this order and uses the row number as the image index, so a
    // head's code and icon must stay together in one row.
    return {
        {"s_a1", kIconSignalA1}, {"s_b1", kIconSignalB1}, {"s_c1", kIconSignalC1},
        {"s_c2", kIconSignalC2}, {"s_c3", kIconSignalC3}, {"s_c4", kIconSignalC4},
        {"s_c5", kIconSignalC4}, {"s_c6", kIconSignalC6}, {"s_c7", kIconSignalC7},
        {"s_c8", kIconSignalC8}, {"s_d1", kIconSignalD1}, {"s_d2", kIconSignalD2},
        {"s_d3", kIconSignalD3}, {"s_e1", kIconSignalE1}, {"s_f1", kIconSignalF1},
        {"s_g1", kIconSignalG1}, {"s_g2", kIconSignalG2}, {"s_g3", kIconSignalG3},
        {"s_g4", kIconSignalG4}, {"s_g5", kIconSignalG5}, {"s_g6", kIconSignalG6},
        {"s_h1", kIconSignalH1}, {"s_i1", kIconSignalI1}, {"s_j1", kIconSignalJ1},
        {"s_k1", kIconSignalK1}, {"s_l1", kIconSignalL1}, {"s_m1", kIconSignalM1},
        {"s_n1", kIconSignalN1}, {"s_o1", kIconSignalO1}, {"s_p1", kIconSignalP1},
    };
}
