#pragma once

#include "fiscal/sintegra/Registros.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QString>

#include <functional>
#include <vector>

namespace db {
class Conexao;
}

// The run of the monthly fiscal file: the options of the form, the branch's register data and the
// gatherers called in their fixed order.
namespace sintegra {

// Every option of the run form, as the gatherers read them.
struct OpcoesGeracao
{
    QString DataInicial, DataFinal, DataEstoque, DataInventarioSapi; // "dd/mm/yyyy"
    bool GeraECF = false, GeraSaidas = false, GeraEntradas = false, GeraInventario = false, GeraSAPI = false,
         GeraSAPIInventario = false, GeraGAM = false, GeraRestituicaoST = false, GeraGNRE = false,
         AjustarCentavos = false, GeraReg60D = false, GeraReg60I = false, MostrarMensagens = false;
    int OpcaoRegInventario = 0, OpcaoPrecoInventario = 0, OpcaoCusto = 1;
    bool IgnorarSerieA = true;
    bool Gera88SME = false, Gera88SMS = false, Gera88EAN = false, Gera88DV = false, SerieUEmBranco = false,
         ConverterUnidadeNF = true;
    // The local materials database (the main one when null), and the installation variants' texts the
    // company name is compared with (off when empty).
    db::Conexao *CnCorvaneLocal = nullptr;
    QString VarianteCfopCabecalho, VarianteFreteCodigo2;
};

// A gatherer: reads the database and fills the record tables.
using Coletor =
    std::function<void(db::Conexao &, const shell::Sessao &, const OpcoesGeracao &, TDMSintegra &)>;

// The gatherers, installed by the areas that build them; an empty one refuses its option.
struct Coletores
{
    Coletor NotasSaida, SequenciaNotas, ECF, NotasEntrada, Inventario, InventarioSAPI, InventarioGAM, GNRE,
        SemMovimentoEntradas, SemMovimentoSaidas, Tipo88EAN, Tipo88DV;
};
Coletores &coletores();

// Refuses, naming each option, when a ticked option's gatherer is not installed: such a run would write
// its records empty without telling.
shell::Recusa FRecusaColetoresAusentes(const OpcoesGeracao &opcoes, const Coletores &c = coletores());

// While it lives the connection reads one read-only snapshot (unless a transaction was active, which
// it joins): a run over a day others keep selling in sees each table as of one moment.
class LeituraInstantanea
{
public:
    explicit LeituraInstantanea(db::Conexao &conexao);
    ~LeituraInstantanea();
    LeituraInstantanea(const LeituraInstantanea &) = delete;
    LeituraInstantanea &operator=(const LeituraInstantanea &) = delete;

private:
    db::Conexao &m_conexao;
    bool m_dona = false;
};

// The branch's register row the form and the run read.
struct DadosFilial
{
    QString CGC, InscEst, NomeEmpresa, RazaoSocial, Cidade, Estado, Endereco, Bairro, Cep, Telefone,
        CfopNotaSerieD, UsarIPI;
    bool encontrada = false;
};
DadosFilial FDadosFilial(db::Conexao &conexao, const shell::Sessao &sessao);

// The first branch column a run needs that is blank, with the text naming it; accepted when none is.
shell::Recusa FVerificaCamposFiliais(const DadosFilial &filial);

// Shows the step of the run being done (the form's status bar).
using PassoGeracao = std::function<void(const QString &passo)>;

// Fills the tables: the branch data, then the gatherers in their fixed order. Returns the warnings the
// form shows at once (the fiscal-printer machines missing from their register); the collected warnings
// are the data module's Mensagens(). Throws shell::ErroNegocio for an option without its gatherer.
std::vector<shell::Aviso> PGeraDados(db::Conexao &conexao, const shell::Sessao &sessao, TDMSintegra &dm,
                                     const OpcoesGeracao &opcoes, const Coletores &c = coletores(),
                                     const PassoGeracao &passo = {});

// The number of the branch's address: what follows its first comma ("AV BRASIL, 120" gives " 120");
// empty when there is no comma.
QString FNumeroDoEndereco(const QString &endereco);
// The address number as the form keeps it: an integer zero-filled to 5, anything else blank-filled
// and cut to 5 ("S/N" gives "S/N  ").
QString FFormataNumeroEndereco(const QString &numero);

} // namespace sintegra
