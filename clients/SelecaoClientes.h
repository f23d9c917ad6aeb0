#pragma once

#include "shell/db/Conexao.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The client selection's criteria and its one query over CLIENTE. Every typed value reaches the
// query as a bound parameter; the text holds only the shape of the conditions.
namespace clientes {

// "(*) Selecionar / Ordenar por".
enum class OrdemSelecao
{
    Numerica,
    Alfabetica,
    Endereco,
    NomeFantasia,
    Cidades
};

// The three-way radio groups: "Ativos"/"Inativos"/"Ambos", "Bloqueados"/"Não-Bloq."/"Ambos",
// "Com"/"Sem"/"Ambos".
enum class Escolha3
{
    Sim,
    Nao,
    Ambos
};

// "Ordem de Impressão (*)".
enum class OrdemImpressao
{
    CampoSelecionado,
    Aniversario,
    Cep
};

struct CriteriosSelecao
{
    OrdemSelecao ordem = OrdemSelecao::Numerica;
    QString inicial, final; // codes (Numérica) or texts of the range
    QString tipoPessoa, empresa, praca, estado, cidade, bairro, status, segmento, vendedor, transportadora,
        responsavel, rota, formaPgto, prazoPgto;
    QString aniversarioIni, aniversarioFim; // "dd/mm"; only both together select
    bool periodo = false;                   // open receivables due between the two dates
    QDate periodoIni, periodoFim;
    Escolha3 ativos = Escolha3::Sim;
    Escolha3 bloqueados = Escolha3::Nao;
    bool contratoResponsavel = false; // installation setting SelecaoContratoResponsavel
    Escolha3 contrato = Escolha3::Ambos;
    QString statusSelecionados; // the status picker's "'002','005'"
    QStringList grupos;         // product groups; any of them, or all with todosGrupos
    bool todosGrupos = false;
    OrdemImpressao ordemImpressao = OrdemImpressao::CampoSelecionado;
};

struct ConsultaSelecao
{
    QString colunas; // "SELECT ..."
    QString deOnde;  // "FROM ... WHERE ...": also the set other queries of the run restrict to
    QString ordenacao;
    std::vector<std::pair<QString, db::Valor>> parametros;
    QString inicial, final; // the range as it was applied (blank codes become 00000000/99999999)

    QString sql() const { return colunas + u'\n' + deOnde + u'\n' + ordenacao; }
};

ConsultaSelecao PMontaSelecao(const CriteriosSelecao &criterios);

// Runs a statement of the selection with its parameters bound.
db::Resultado FExecutaSelecao(db::Conexao &conexao, const QString &sql,
                              const std::vector<std::pair<QString, db::Valor>> &parametros);
db::Resultado FAbreSelecao(db::Conexao &conexao, const ConsultaSelecao &consulta);

// The status codes of the picker's text "'002','005'", in order.
QStringList FCodigosStatus(const QString &statusSelecionados);

// A birthday bound "dd/mm" (a leap year's, so 29/02 passes) as month * 100 + day; 0 when blank,
// -1 when it is no date.
int FMesDiaAniversario(const QString &diaMes);

// The birthday bounds' checks: "" when they pass, otherwise the message.
QString FValidaAniversario(const QString &inicio, const QString &fim);

} // namespace clientes
