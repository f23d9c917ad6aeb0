#pragma once

#include "tests/support/BancoTeste.h"

#include <QtGlobal>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace teste {

// Two workstations drawing numbers at the same moment: two connections, each drawing `porConexao`
// through `tira`, started together. What each drew, and its error text (empty when none).
struct TiragemDupla
{
    std::vector<qint64> numeros[2];
    std::string erros[2];
};

inline TiragemDupla tiraAoMesmoTempo(BancoTeste &banco, int porConexao,
                                     const std::function<qint64(db::Conexao &)> &tira)
{
    TiragemDupla r;
    std::atomic<int> prontas{0};
    auto trabalho = [&](int i) {
        std::unique_ptr<db::Conexao> c;
        try {
            c = banco.conectar();
        } catch (const std::exception &e) {
            r.erros[i] = e.what();
        }
        // Counted even when the connection failed, or the other thread would wait forever.
        ++prontas;
        while (prontas < 2)
            std::this_thread::yield();
        if (!c)
            return;
        try {
            for (int k = 0; k < porConexao; ++k)
                r.numeros[i].push_back(tira(*c));
        } catch (const std::exception &e) {
            r.erros[i] = e.what();
        }
    };
    std::thread a(trabalho, 0), b(trabalho, 1);
    a.join();
    b.join();
    return r;
}

} // namespace teste
