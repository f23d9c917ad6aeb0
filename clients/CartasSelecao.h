#pragma once

#include "clients/CartaClientes.h"
#include "clients/SelecaoClientes.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The selection's letter mode: the grid rows (one per client, or one per open receivable for
// collection letters), their sorting, the letters they give and the e-mail of each letter.
namespace clientes {

// One grid row. A row travels whole: the document's situation and branch go with it when sorted.
struct LinhaCarta
{
    bool marcada = false;
    QString codCliente, nome;
    // "Simples"
    QString bairro, cidade, cep, aniversario; // aniversario "dd/mm" or empty
    // "Cobrança"
    QString empresa, tipoDocto, documento, situacao;
    QDate vencimento, emissao;
    Decimal valor; // open value in the base currency
};

struct PeriodoCartas
{
    QString vencimentoIni, vencimentoFim, emissaoIni, emissaoFim; // "dd/mm/yyyy"; blank: the defaults
    bool todasFiliais = false;
    bool porDocumento = false; // "Cliente/Documento" instead of "Cliente/Dt. Vencimento"
};

// A blank start is 01/01/1901 and a blank end the working date; "" when the range passes,
// otherwise the message ("Data inválida.", "Data final não pode ser menor que a inicial.").
// `anoBase`: the session's century pivot; a suspicious year's warning goes to `avisos`, shown
// before the message.
QString FCompletaPeriodoCarta(QString &inicio, QString &fim, const QDate &dataMov, int anoBase,
                              std::vector<shell::Aviso> &avisos);

// "Simples": one marked row per client of the selection (the birthday range already applied by
// the query).
std::vector<LinhaCarta> FCarregaClientesCarta(db::Conexao &conexao, const ConsultaSelecao &consulta);
// "Cobrança": the open documents (situations 1, 3, 5) of the selection's clients in the period,
// client by client in the query's order, unmarked; values converted into currency "01".
std::vector<LinhaCarta> FCarregaDocumentosCarta(db::Conexao &conexao, const ConsultaSelecao &consulta,
                                                const PeriodoCartas &periodo, shell::Sessao sessao);

// Sorts the rows by a grid column (stable): text, except for collection letters' dates (3, 7)
// and value (6).
void POrdenaLinhasCarta(std::vector<LinhaCarta> &linhas, bool cobranca, int coluna);
// The marked rows' count and value sum.
int FQuantidadeMarcadas(const std::vector<LinhaCarta> &linhas);
Decimal FTotalMarcadas(const std::vector<LinhaCarta> &linhas);

struct Carta
{
    QString codCliente, nome, email;
    bool clienteExiste = true;
    QStringList corpo, rodape;
};

// One letter per marked client in grid order; in collection letters a client's marked documents
// all go into its first letter.
std::vector<Carta> FMontaCartas(db::Conexao &conexao, const std::vector<LinhaCarta> &linhas, bool cobranca,
                                const QStringList &modeloCarta, const QStringList &modeloRodape,
                                const QDate &hoje, const QDate &dataMov);

// The template of CADCARTA: empty lists when the code is not registered.
struct ModeloCarta
{
    bool existe = false;
    QString nome;
    QStringList carta, rodape;
};
ModeloCarta FLeModeloCarta(db::Conexao &conexao, const QString &codCarta);

// The e-mail body's default: [FConfigCobrancaInf] CorpoEmail of "ConfCobrancaInf.ini" in the
// program's folder when PARAREC uses computerised collection; read only.
QString FCorpoEmailPadrao(db::Conexao &conexao, const QString &pastaPrograma);

// Sends every letter of a client with an e-mail address as an HTML attachment written to a
// private temporary folder, removed afterwards unless manterArquivos (the desktop's mail client
// reads the attachments after we return); answers false when some client had none.
// enviar gets (address, subject, body, attachment) and answers whether it was sent; a failure
// throws ErroNegocio.
using EnviaCarta = std::function<bool(const QString &, const QString &, const QString &, const QString &)>;
bool PEnviaCartasEmail(const std::vector<Carta> &cartas, const QString &corpoEmail, const EnviaCarta &enviar,
                       bool manterArquivos = false);

} // namespace clientes
