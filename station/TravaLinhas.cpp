#include "TravaLinhas.h"

#include "shell/db/Erros.h"
#include "shell/nucleo/ErroNegocio.h"

#include <chrono>
#include <thread>

namespace posto {

void PTravaLinhas(db::Conexao &conexao, const QString &sql, const QString &mensagem)
{
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
        try {
            conexao.consultar(sql);
            return;
        } catch (const db::ErroDeadlock &) {
            if (std::chrono::steady_clock::now() > limite)
                throw shell::ErroNegocio(mensagem);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
}

} // namespace posto
