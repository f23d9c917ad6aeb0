#pragma once

#include "shell/db/Conexao.h"

#include <QString>

#include <array>
#include <vector>

// The release of delivery-control events by authorised users, without widgets: each typed user releases
// the events their profile lists; the dialog closes when every event is released.
namespace entregas {

struct EventoALiberar
{
    int numero = 0;
    QString texto;
    QString usuario; // who released it; empty while not released
};

class LiberacaoEventos
{
public:
    // With a single event, that one line; otherwise one line per event whose entry in `eventos` (index =
    // event number, 1 to 25) is not blank, event 15 excepted.
    LiberacaoEventos(const std::array<QString, 26> &eventos, int eventoUnico = 0);

    const std::vector<EventoALiberar> &linhas() const { return m_linhas; }
    bool tudoLiberado() const;
    // Checks the user's password against its stored hash and marks the events of its profile. Empty when
    // every line is released; else the Portuguese refusal ("Usuário não cadastrado!", "Senha inválida!" or
    // "Atenção! Existe eventos que este usuário não pode liberar.").
    QString FLiberaComUsuario(db::Conexao &conexao, const QString &usuario, const QString &senha);
    // The releasing users by event number, as the caller's list holds them.
    void preenche(std::array<QString, 26> &eventos) const;

private:
    std::vector<EventoALiberar> m_linhas;
};

} // namespace entregas
