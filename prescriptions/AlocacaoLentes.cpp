#include "AlocacaoLentes.h"

#include "shell/nucleo/ErroNegocio.h"

#include <algorithm>

namespace receitas {

QString ProdutoLente::texto() const
{
    return codProd + QStringLiteral(" - ") + descricao.trimmed() + QStringLiteral(" -- ") + grade;
}

void TAlocacaoLentes::PCarrega(const std::vector<ItemPedidoLente> &itens)
{
    m_linhas.clear();
    for (const auto &i : itens) {
        if (i.quantidade.normalizado().escala() > 0)
            throw shell::ErroNegocio(
                QStringLiteral("A quantidade do produto %1 não é um número inteiro de lentes.")
                    .arg(i.codProd));
        const int qtd = int(i.quantidade.parteInteira());
        const auto codGrade = i.grade.left(4);
        if (auto *l = linhaEditavel(i.codProd, codGrade)) {
            l->descricao = i.descricao;
            l->grade = i.grade;
            l->quantidade += qtd;
            l->qtdeOriginal = l->quantidade;
        } else {
            m_linhas.push_back({i.codProd, i.descricao, codGrade, i.grade, qtd, qtd});
        }
    }
    m_original = m_linhas;
}

QStringList TAlocacaoLentes::produtos() const
{
    QStringList r;
    for (const auto &l : m_linhas)
        r << l.texto();
    r.sort();
    return r;
}

void TAlocacaoLentes::PDescontaLentesUsadas(const TColReceitas &lista)
{
    for (const auto &r : lista.itens()) {
        if (r->Cancelada)
            continue;
        for (const auto g : kGrupos) {
            const auto &gr = r->Itens.grupo(g);
            if (gr.codProd.isEmpty())
                continue;
            if (auto *l = linhaEditavel(gr.codProd, gr.codGrade))
                --l->quantidade;
        }
    }
}

int TAlocacaoLentes::FLentesCanceladas(const TColReceitas &lista, const QString &codProd,
                                       const QString &codGrade)
{
    return FContaGruposProduto(lista, codProd, codGrade, true);
}

const ProdutoLente *TAlocacaoLentes::linha(const QString &codProd, const QString &codGrade) const
{
    for (const auto &l : m_linhas)
        if (l.codProd == codProd && l.codGrade == codGrade)
            return &l;
    return nullptr;
}

ProdutoLente *TAlocacaoLentes::linhaEditavel(const QString &codProd, const QString &codGrade)
{
    return const_cast<ProdutoLente *>(linha(codProd, codGrade));
}

const ProdutoLente *TAlocacaoLentes::linhaDoTexto(const QString &texto) const
{
    if (texto.trimmed().isEmpty())
        return nullptr;
    return linha(codProdDoTexto(texto), codGradeDoTexto(texto));
}

QString TAlocacaoLentes::codGradeDoTextoDoPedido(const QString &texto) const
{
    const auto *l = linhaDoTexto(texto);
    return l ? l->codGrade : kGradePadrao;
}

std::optional<TAlocacaoLentes::Recusa>
TAlocacaoLentes::FConfereDisponibilidade(const TColReceitas &lista, const std::array<QString, 4> &textos,
                                         const TReceita *armazenada) const
{
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto &t = textos[i];
        if (t.trimmed().isEmpty())
            continue;
        const auto *l = linhaDoTexto(t);
        if (!l)
            continue;
        const int livres = l->quantidade - FLentesCanceladas(lista, l->codProd, l->codGrade);
        int saldo = livres;
        if (!armazenada) {
            saldo -= 1;
            for (std::size_t j = 0; j < textos.size(); ++j)
                if (j != i && textos[j] == t)
                    --saldo;
        } else {
            // What the stored prescription already holds of this product comes back first.
            for (const auto g : kGrupos)
                if (armazenada->Itens.grupo(g).produto == t)
                    ++saldo;
            for (const auto &outro : textos)
                if (outro == t)
                    --saldo;
        }
        if (livres < 0 || saldo < 0)
            return Recusa{shell::Recusa::de(QStringLiteral("Todas as quantidades do produto ") + t +
                                            QStringLiteral(" já estão sendo usadas.")),
                          kGrupos[i]};
    }
    return std::nullopt;
}

void TAlocacaoLentes::PGuardaQuantidades(const std::array<QString, 4> &textos, const TReceita *armazenada,
                                         bool cancelada)
{
    const bool tinha = armazenada && !armazenada->Cancelada;
    for (std::size_t i = 0; i < kGrupos.size(); ++i) {
        const auto &t = textos[i];
        const auto *antigo = armazenada ? &armazenada->Itens.grupo(kGrupos[i]) : nullptr;
        const QString s = antigo ? antigo->produto : QString();
        if (tinha && !cancelada && s == t)
            continue;
        if (!cancelada && !t.trimmed().isEmpty())
            if (auto *l = linhaEditavel(codProdDoTexto(t), codGradeDoTexto(t)))
                --l->quantidade;
        if (tinha && !s.trimmed().isEmpty())
            if (auto *l = linhaEditavel(codProdDoTexto(s), antigo->codGrade))
                ++l->quantidade;
    }
}

void TAlocacaoLentes::PDevolveLentesReceita(const TReceita &receita)
{
    if (receita.Cancelada)
        return;
    for (const auto g : kGrupos) {
        const auto &gr = receita.Itens.grupo(g);
        if (gr.produto.trimmed().isEmpty())
            continue;
        if (auto *l = linhaEditavel(codProdDoTexto(gr.produto), gr.codGrade))
            ++l->quantidade;
    }
}

std::optional<shell::Recusa>
TAlocacaoLentes::FReceitasPendentes(const TColReceitas &lista,
                                    const std::function<bool(const QString &)> &receitaObrigatoria) const
{
    QStringList usados;
    for (const auto &r : lista.itens())
        for (const auto g : kGrupos)
            usados << r->Itens.grupo(g).produto;
    QString faltam;
    for (const auto &texto : produtos())
        if (!usados.contains(texto) && receitaObrigatoria(codProdDoTexto(texto)))
            faltam += texto + QLatin1Char('\r');
    if (!faltam.isEmpty())
        return shell::Recusa::de(QStringLiteral("Informe receita para o(s) seguinte(s) produto(s):\r") +
                                 faltam);
    for (const auto &l : m_linhas)
        if (l.quantidade - FLentesCanceladas(lista, l.codProd, l.codGrade) > 0 &&
            receitaObrigatoria(l.codProd))
            return shell::Recusa::de(QStringLiteral("Não foram informadas todas as receitas para todas as "
                                                    "quantidades\rdo produto: ") +
                                         l.codProd + QStringLiteral(" - ") + l.descricao +
                                         QStringLiteral(" - ") + l.grade +
                                         QStringLiteral("\rConfirmação será cancelada!"),
                                     {}, shell::TipoMensagem::Exclamacao)
                .comTitulo(QStringLiteral("Alerta"));
    return std::nullopt;
}

} // namespace receitas
