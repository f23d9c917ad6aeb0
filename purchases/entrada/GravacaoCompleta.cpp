#include "purchases/entrada/GravacaoCompleta.h"

#include "purchases/entrada/ConfirmacaoItem.h"
#include "purchases/entrada/GravacaoEntrada.h"
#include "purchases/entrada/GravacaoItem.h"
#include "shell/db/UnidadeTrabalho.h"
#include "shell/estoque/MvGeral.h"
#include "shell/nucleo/ErroNegocio.h"

namespace compras {

using shell::ModoTela;

shell::Recusa FGravaEntradaComItens(db::Conexao &conexao, EntradaProdutos &e,
                                    const std::vector<ItemImportado> &itens, const PortasGravacao &portas)
{
    return FGravaEntradaComItens(
        conexao, e, [&itens] { return itens; }, kMsgFalhaGravacaoNota, portas);
}

shell::Recusa FGravaEntradaComItens(db::Conexao &conexao, EntradaProdutos &e,
                                    const std::function<std::vector<ItemImportado>()> &itensDaUnidade,
                                    const QString &falha, const PortasGravacao &portas)
{
    const ModoTela modoItem = e.modoItem;
    const shell::Respostas semPerguntas;
    try {
        shell::PExecutaUnidade(conexao, [&] {
            const std::vector<ItemImportado> itens = itensDaUnidade();
            PGravaNota(conexao, e, portas, semPerguntas);
            // Every grade of the entry locked at once, in one order, before the first item.
            std::vector<shell::MovimentoEstoque> mov;
            for (const ItemImportado &i : itens)
                for (const auto &[grade, q] : i.grades)
                    mov.push_back(FMovimentoItem(e, i.codProd, grade));
            shell::PTravaGradesEmOrdem(conexao, mov);
            for (const ItemImportado &i : itens) {
                e.modoItem = ModoTela::Inclusao;
                e.defineTexto(QStringLiteral("CodProd"), i.codProd);
                e.defineTexto(QStringLiteral("UnidEnt"), i.unidEnt);
                e.defineTexto(QStringLiteral("TipoFisc"), i.tipoFisc);
                e.defineTexto(QStringLiteral("PrecoNf"), i.preco.texto().replace(u'.', u','));
                e.defineTexto(QStringLiteral("DescVlr"), i.desconto.texto().replace(u'.', u','));
                e.campo(QStringLiteral("Substrib")).marcado = i.substrib;
                Decimal total;
                e.ListaGrades.clear();
                for (const auto &[grade, q] : i.grades) {
                    e.ListaGrades << grade + u'#' + q.texto().replace(u'.', u',');
                    total += q;
                }
                e.defineTexto(QStringLiteral("Quantidade"), total.texto().replace(u'.', u','));
                for (const auto &[nome, texto] : i.campos) {
                    CampoEntrada &c = e.campo(nome);
                    c.texto = texto;
                    c.marcado = texto == QLatin1String("S");
                }
                e.campo(QStringLiteral("btGrade")).habilitado =
                    !(i.grades.size() == 1 && i.grades.front().first == QLatin1String("0000"));
                EstadoGravacaoItem estado;
                const ConfirmacaoItem c{{}, i.fator, i.operacaoFator};
                PGravaItens(conexao, e, c, estado, semPerguntas, portas);
            }
        });
    } catch (const shell::ErroNegocio &x) {
        e.modoItem = modoItem;
        return shell::Recusa::de(falha + x.texto());
    } catch (const std::exception &x) {
        e.modoItem = modoItem;
        return shell::Recusa::de(falha + QString::fromUtf8(x.what()));
    }
    e.modoItem = modoItem;
    return {};
}

} // namespace compras
