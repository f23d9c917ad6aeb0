#pragma once

#include "purchases/entrada/EntradaProdutos.h"
#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"

#include <QDate>
#include <QString>

#include <map>

// "Dados do Conhecimento": the freight bill, ICMS-ST, charges, discount, cash account and cost centre the
// complete purchase-order import asks before it brings the order in. The panel's controls as data (the
// same `CampoEntrada` the entry uses), each field's check, and the dialog's Ok with its sixteen checks in
// order. What the checks read of the entry: its invoice total, issue date and operation.
namespace compras {

inline const QString kTituloDadosConhecimento = QStringLiteral("Dados do Conhecimento");
inline const QString kRotuloSitTributariaOC = QStringLiteral("Sit.Tributária");
inline const QString kMsgTransportadoraDoConhecimentoOC =
    QStringLiteral("É necessário informar a Trasnportadora caso tenha número de conhecimento.");
inline const QString kMsgTransportadoraSemEstadoOC =
    QStringLiteral("O estado da transportadora não está cadastrado. Por favor, verifique o cadastro.");
inline const QString kMsgFreteFobZeroOC =
    QStringLiteral("O Valor do Frete de Conhecimento não pode ser Zero pois o \rtipo do seu Frete é FOB.");

struct PainelConhecimentoOC
{
    PainelConhecimentoOC();
    std::map<QString, CampoEntrada> campos;
    CampoEntrada &campo(const QString &nome) { return campos[nome]; }
    QString texto(const QString &nome) const;
    void defineTexto(const QString &nome, const QString &t) { campos[nome].texto = t; }
};

// Each field's check, as its exit with Enter or the dialog's Ok runs it; `peloOk` is the Ok button's run.
shell::Recusa CodTransptOcExit2(db::Conexao &conexao, PainelConhecimentoOC &p);
shell::Recusa CifFobOCExit2(PainelConhecimentoOC &p);
shell::Recusa FreteConhecOCExit2(PainelConhecimentoOC &p);
shell::Recusa NOPConhOcExit2(db::Conexao &conexao, PainelConhecimentoOC &p);
shell::Recusa BaseIcmConhecOCExit2(PainelConhecimentoOC &p);
shell::Recusa AliqIcmConhecOCExit2(PainelConhecimentoOC &p);
shell::Recusa SitFreteConhecOCExit2(PainelConhecimentoOC &p, bool peloOk);
shell::Recusa TotalNfConhecOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e);
shell::Recusa STConhecExit2(PainelConhecimentoOC &p);
shell::Recusa EncargosOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e);
shell::Recusa DescontoOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e);
// NumeroConhecOCExit (Enter): no number locks the bill's fields; a number without a carrier is refused.
shell::Recusa NumeroConhecOCExit(PainelConhecimentoOC &p);
// A bill other entries of the carrier hold: copied and locked; refused with their list unless Ok runs it.
shell::Recusa NumeroConhecOCExit2(db::Conexao &conexao, PainelConhecimentoOC &p, const EntradaProdutos &e,
                                  bool peloOk);
shell::Recusa VencFreteConhOCExit2(PainelConhecimentoOC &p, const EntradaProdutos &e, const QDate &hoje);
shell::Recusa CentroCustoOCExit2(db::Conexao &conexao, PainelConhecimentoOC &p);
shell::Recusa PlacaVeiculoOcExit2(PainelConhecimentoOC &p);
// FreteConhecOCChange: the tax situation by the freight and its base, while the panel has a number.
void FreteConhecOCChange(PainelConhecimentoOC &p);
void PHabilitaDadosConhecimentoOC(PainelConhecimentoOC &p);
void PDesabilitaDadosConhecimentoOC(PainelConhecimentoOC &p);

// BtOKImpOCClick: the sixteen checks in order, then a FOB bill without freight refused; accepted, the
// dialog closes and the import goes on.
shell::Recusa BtOKImpOCClick(db::Conexao &conexao, PainelConhecimentoOC &p, const EntradaProdutos &e,
                             const QDate &hoje);

} // namespace compras
