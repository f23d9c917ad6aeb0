#pragma once

#include "shell/db/Conexao.h"
#include "shell/db/Resultado.h"
#include "shell/nucleo/Recusa.h"
#include "shell/nucleo/Sessao.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

// The start of the order/NF entry: what its creation reads once (parameters, the operation list,
// the invoice layout table, the connected-database mode) and the warnings it has for the form.
namespace faturamento {

// An operation of CDOPERC as the entry reads it: every column by name.
struct OperacaoNf
{
    QHash<QString, QString> colunas; // upper-case names, texts as stored
    QString coluna(const char *nome) const { return colunas.value(QString::fromLatin1(nome)); }
    bool sim(const char *nome) const { return coluna(nome) == QLatin1String("S"); }
    QString codigo() const { return coluna("CODOPER"); }
    QString descricao() const { return coluna("DESCRICAO"); }
};

struct ParametrosEntrada
{
    // Incomplete NF-e parameters: the form stays inert after the check's warnings.
    bool inerte = false;
    // The form's caption, marked when an NF-e in contingency waits to be transmitted.
    QString legenda;
    bool usaNFe = false, usaNFSe = false;
    // Active operations of the eight types the user may use, by description.
    std::vector<OperacaoNf> operacoes;
    // The operations listed for the user (CDOPERC_CADUSUA); empty: not restricted.
    QStringList operacoesUsuario;
    bool primeiraOperacaoBaseReduzida = false;
    // "TABULANF" or "TABULANFEMP" (the branch's own layout, marked as printed).
    QString tabelaLayoutNf = QStringLiteral("TABULANF");
    bool conectarBDAtivo = false;
    bool serialLongo = false;
    bool integraNfSaida = false;
    QString liquidaDocAVista = QStringLiteral("S");
    bool controleProjetos = false;
    bool pedeSegundoVendedor = false;
    int decimaisPreco = 2, decimaisQuantidade = 2;
    int decimaisValorNota = 2; // the order's total, at the invoice's decimals (shell::FDecimaisValorNota)
    bool usaOrcComProposta = false;
    bool temTiposVenda = false;
    bool encerraPorEmpresa = false;
    bool imprimeBoletoAposFaturar = true;
    // "Confi&gurar": the access right of level "3" on the form.
    bool podeConfigurar = false;

    // PARAFAT
    QString numerarPedAuto, umReceberPorNota, clienteAvulso;
    bool geraNfClienteAv = false, descontoCab = false, controleSerie = false, usaKit = false;
    bool controleLote = false, baixarLoteNaVenda = false, placaVeiculoTransp = false;
    bool avisarNOpErro = false;
    // PARATLM
    bool icmsFreteEstado = false, mudarComissaoNf = false;
    QString codOperProntaEntregaDev;
    // PARACAD
    bool usarLog = false;
    // PARAINT
    bool impPdvNaoFiscal = false;
    // PARANF
    bool permiteAlterarCliente = false, informaImpostosDevolucao = false, geraReceberBaseCfop = false;
    // The stock dialogs' lot settings.
    int avisaNaoExisteLote = 0, confLoteSaida = 0;
    QString mascQuant = QStringLiteral("###,##0.00");
    // The installation's setting: automatic numbering takes the generator as it comes.
    bool numeracaoSemConferencia = false;

    // Shown by the form in this order once it is created.
    std::vector<shell::Aviso> avisos;
};

// The creation steps, headless. `pastaAtual` is where "Caminho.Dir" is looked for.
ParametrosEntrada FCriaEntrada(db::Conexao &conexao, const shell::Sessao &sessao, const QString &pastaAtual);

// "Caminho.Dir": its second line is "CONECTARBD=S" (exact). False without the file or the line.
bool FConectarBDAtivo(const QString &arquivo, QString &erro);

// The operations of the user (CDOPERC_CADUSUA); empty when the user is not restricted.
QStringList FOperacoesDoUsuario(db::Conexao &conexao, const QString &usuario);

} // namespace faturamento
