#pragma once

#include "pdv/PedidoBalcao.h"
#include "pdv/PortasPedido.h"
#include "shell/db/EscopoTransacao.h"

#include "shell/db/Conexao.h"
#include "shell/nucleo/Recusa.h"
#include "shell/texto/Decimal.h"
#include "stock/ComponentesKit.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// Kits on the counter order: the components of a kit keyed on a line (KITPADRAO, with the price
// column PARAPDV.PrecoKit names), their rows with the order (PEDIDOIKIT), the check of the
// components scanned for a kit item and the kit-validation dialog's logic.
namespace pdv {

// PRECO2, PRECO3 or PRECO4 for 2, 3, 4; PRECO otherwise.
QString FCampoPrecoKit(int precoKit);

// KITPADRAO of the kit by component: code and quantity per kit unit.
std::vector<std::pair<QString, Decimal>> FComponentesKitPadrao(db::Conexao &conexao, const QString &codKit);

// PCarregaComponentesKit: a product with KITPADRAO rows enters pedido.kits (a kit already there is
// kept as it is) with each component's price from FCampoPrecoKit; with `servicos` the component
// editor may change it (left: the components stay as loaded). False when the product is no kit.
struct OpcoesKit
{
    QString codEmpresa, precoPorFilial;
    int precoKit = 0;
    IServicosDigitacao *servicos = nullptr; // PARAPDV.AlteraComponentesKit "S"
};
bool PCarregaComponentesKit(db::Conexao &conexao, PedidoBalcao &pedido, const QString &codKit,
                            const Decimal &quantidade, const OpcoesKit &opcoes);

// The order printout's lines under a kit item (PImprimeComponentesKit): with PrecoKit not 0 the
// components stored with the order (PEDIDOIKIT), with their prices; without stored rows, or with
// PrecoKit 0, the kit's standard components times the item's quantity, without prices.
QStringList FLinhasComponentesKit(db::Conexao &conexao, const ChavePedido &pedido, const QString &codKit,
                                  const Decimal &quantidade, int precoKit, const QString &mascaraPreco);
// The line format is stock's, shared with the order/NF entry's printout.
using estoque::FLinhaComponenteKit;

// A component counted in the kit-validation dialog (cdsComponentesKit).
struct ComponenteEscaneado
{
    QString codKit, codigo, descricao;
    Decimal quantidade;
    bool operator==(const ComponenteEscaneado &) const = default;
};

// What a component must reach for `quantidade` kits: per kit × quantity, rounded up to a whole
// unit, since every scan counts one.
Decimal FQuantidadeExigida(const Decimal &porKit, const Decimal &quantidade);

// FConfereComponentesKit (PARAPDV.ValidaComponentesKit "S"): every component of the kit scanned
// exactly as many times as the item needs.
shell::Recusa FConfereComponentesKit(db::Conexao &conexao, const QString &codKit, const Decimal &quantidade,
                                     const std::vector<ComponenteEscaneado> &escaneados);

// The kit-validation dialog "Validação de Componentes do Kit" without its widgets
// (TFValidaComponentesKit): it works on the order's scanned components, one kit at a time.
class ValidacaoComponentesKit
{
public:
    ValidacaoComponentesKit(db::Conexao &conexao, std::vector<ComponenteEscaneado> &escaneados,
                            const QString &codKit, const Decimal &quantidade);

    // FValidaKit's first step: false (pass without the dialog) with VALIDACOMPONENTESKIT not "S"
    // or a product that is no kit.
    bool precisaValidar() const { return m_valida && !m_exigidos.empty(); }
    QString unidade, descricao; // of the kit, for the header
    // The kit's rows as the grid shows them.
    std::vector<ComponenteEscaneado> linhas() const;

    // Enter in "INFORME O PRODUTO:": the text resolved by the PARAPESQ keys, counted once.
    // `senha` asks the release password for a component whose price is zero (empty: left).
    shell::Recusa informaProduto(const QString &texto, const std::function<std::optional<QString>()> &senha);
    void removeComponente(const QString &codigo); // Delete (after its question)
    void limpa();                                 // "&Limpar" (after its question)
    shell::Recusa ok();                           // "&Ok"
    void sair();                                  // "&Sair" answered Yes

private:
    db::Conexao &m_cx;
    std::vector<ComponenteEscaneado> &m_escaneados;
    QString m_codKit;
    bool m_valida = false;
    int m_precoKit = 0;
    std::vector<std::pair<QString, Decimal>> m_exigidos;
};

// Messages of the kit dialog the view asks or shows.
inline const QString kPerguntaRemoverComponente = QStringLiteral("Deseja remover o componente selecionado?");
inline const QString kPerguntaLimparComponentes =
    QStringLiteral("Tem certeza que deseja limpar os componentes adicionados?");
inline const QString kPerguntaSairKit =
    QStringLiteral("Os componentes não serão validados.\rTem certeza que deseja sair?");

} // namespace pdv
