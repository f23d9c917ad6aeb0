#pragma once

#include "shell/db/Conexao.h"
#include "shell/texto/Decimal.h"

#include <QDate>
#include <QString>

#include <vector>

// What the client form's history page shows of a client: the purchases (the receivable titles
// of one order taken together) and the titles overdue.
namespace cadastros {

struct CompraCliente
{
    QDate data;
    QString pedido; // NUMDOCORIG, else the title's own code
    Decimal valor;
};

struct TituloVencido
{
    QString tipoDocto, codDocto;
    QDate vencimento;
    Decimal saldo;
    int diasAtraso = 0;
};

struct ResumoHistoricoCliente
{
    CompraCliente primeira, ultima, maior;
    Decimal totalGeral, media;
    int totalPedidos = 0;
    int maiorAtraso = 0;    // days
    Decimal mediaAtrasos;   // days, 2 decimals
    QString docMaiorAtraso; // "TIPO CODIGO" of the title longest overdue
    QString protestado;     // "S" with a title in protest
    std::vector<TituloVencido> vencidos;
};

// The client's summary as of `hoje`; open titles are those of SITUACAO 1, 3 and 5.
ResumoHistoricoCliente FResumoHistoricoCliente(db::Conexao &conexao, const QString &codCliente,
                                               const QDate &hoje);

} // namespace cadastros
