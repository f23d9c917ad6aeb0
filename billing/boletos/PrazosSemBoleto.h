#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace db {
class Conexao;
}

namespace boletos {

// A payment term as the form "Não gerar boletos para" lists it.
struct PrazoSemBoleto
{
    QString codPrazo;
    QString descricao;
    bool marcado = false; // listed in PRAZONAOGERABOLETO
};

// Every payment term (CONDPAG) by description, ticked when it prints no boleto.
std::vector<PrazoSemBoleto> FLePrazosSemBoleto(db::Conexao &conexao);

// PRAZONAOGERABOLETO becomes exactly the ticked terms, in one transaction.
void PGravaPrazosSemBoleto(db::Conexao &conexao, const QStringList &codigosMarcados);

// Whether the term prints no boleto.
bool FPrazoNaoGeraBoleto(db::Conexao &conexao, const QString &codPrazo);

} // namespace boletos
