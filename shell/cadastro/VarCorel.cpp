#include "shell/cadastro/VarCorel.h"

#include "shell/nucleo/Mensagens.h"
#include "shell/texto/FormatoNumero.h"
#include "shell/texto/Funcoes.h"

#include <algorithm>

namespace shell {

namespace {

Aviso aviso(const QString &texto)
{
    return {TipoMensagem::Aviso, texto, QStringLiteral("Aviso")};
}

bool sim(const QString &s)
{
    return s.trimmed() == QLatin1String("S");
}

} // namespace

std::vector<LinhaVarCorel> TVarCorelDao::linhas(const QString &nomeForm) const
{
    std::vector<LinhaVarCorel> r;
    for (const db::Linha &l : m_conexao.consultar(
             QStringLiteral("SELECT ORDPAD, TABELA, CAMPO, NOMEFORM, DESCRICAO, PADRAO, TAMANHO, "
                            "MASCARA, CALCULADO, FORMULA, TOTALCOL FROM VARCOREL "
                            "WHERE NOMEFORM = :PNOMEFORM ORDER BY NOMEFORM, ORDPAD"),
             {{QStringLiteral("PNOMEFORM"), nomeForm.toUpper()}}))
        r.push_back({int(l.inteiro(u"ORDPAD")), l.texto(u"TABELA").trimmed(), l.texto(u"CAMPO").trimmed(),
                     l.texto(u"NOMEFORM").trimmed(), l.texto(u"DESCRICAO").trimmed(), sim(l.texto(u"PADRAO")),
                     int(l.inteiro(u"TAMANHO")), l.texto(u"MASCARA").trimmed(), sim(l.texto(u"CALCULADO")),
                     l.texto(u"FORMULA").trimmed(), sim(l.texto(u"TOTALCOL"))});
    return r;
}

void TVarCorelDao::definePadrao(const QString &nomeForm, const QStringList &descricoes)
{
    db::Transacao t(m_conexao);
    const QString form = nomeForm.toUpper();
    // Out of the default set first, so the new positions never meet the old ones in the key.
    m_conexao.executar(
        QStringLiteral("UPDATE VARCOREL SET ORDPAD = 999, PADRAO = 'N' WHERE NOMEFORM = :PNOMEFORM"),
        {{QStringLiteral("PNOMEFORM"), form}});
    for (int i = 0; i < descricoes.size(); ++i)
        m_conexao.executar(QStringLiteral("UPDATE VARCOREL SET ORDPAD = :PORDPAD, PADRAO = 'S' "
                                          "WHERE NOMEFORM = :PNOMEFORM AND DESCRICAO = :PDESCRICAO"),
                           {{QStringLiteral("PORDPAD"), std::int64_t(i)},
                            {QStringLiteral("PNOMEFORM"), form},
                            {QStringLiteral("PDESCRICAO"), descricoes[i]}});
    t.confirmar();
}

// ---------------------------------------------------------------- the listing form's set

TListagemConfigurada::TListagemConfigurada(db::Conexao &conexao, const QString &nomeForm)
    : m_conexao(conexao), m_nomeForm(nomeForm.toUpper())
{
    PCarregaOrdemPadrao();
}

QStringList TListagemConfigurada::padrao() const
{
    QStringList p;
    for (const auto &l : m_linhas)
        if (l.PADRAO)
            p << l.DESCRICAO;
    return p;
}

void TListagemConfigurada::PCarregaOrdemPadrao()
{
    m_linhas = TVarCorelDao(m_conexao).linhas(m_nomeForm);
    m_selecionados = padrao();
}

void TListagemConfigurada::defineSelecionados(const QStringList &descricoes, bool definirPadrao)
{
    m_selecionados.clear();
    for (const QString &d : descricoes)
        if (std::any_of(m_linhas.begin(), m_linhas.end(),
                        [&](const LinhaVarCorel &l) { return l.DESCRICAO == d; }))
            m_selecionados << d;
    m_configurou = true;
    if (definirPadrao) {
        TVarCorelDao(m_conexao).definePadrao(m_nomeForm, m_selecionados);
        const QStringList escolhidos = m_selecionados;
        PCarregaOrdemPadrao();
        m_selecionados = escolhidos;
    }
}

void TListagemConfigurada::PRestauraOrdemColunas()
{
    m_selecionados = padrao();
    m_configurou = false;
}

bool TListagemConfigurada::FMontaColunasRelatorio(bool selecionados, ColunasRelatorio &c) const
{
    c = ColunasRelatorio();
    std::vector<const LinhaVarCorel *> usadas;
    if (selecionados) {
        for (const QString &d : m_selecionados)
            for (const auto &l : m_linhas)
                if (l.DESCRICAO == d) {
                    usadas.push_back(&l);
                    break;
                }
    } else {
        for (const auto &l : m_linhas)
            if (l.PADRAO)
                usadas.push_back(&l);
    }
    for (const LinhaVarCorel *l : usadas) {
        const int i = int(c.titulos.size());
        const int largura = l->TAMANHO * 8;
        c.titulos << l->DESCRICAO;
        c.larguras.push_back(largura);
        c.atributos.push_back({l->TABELA, l->CAMPO, QString::number(i), QString::number(largura),
                               l->CALCULADO ? QStringLiteral("S") : QStringLiteral("N"), l->FORMULA,
                               l->TOTALCOL ? QStringLiteral("S") : QStringLiteral("N"), QStringLiteral("0"),
                               l->MASCARA, l->DESCRICAO, QString::number(l->TAMANHO)});
        c.totais << QStringLiteral("0");
    }
    return !usadas.empty();
}

void PFormataGradeRelatorio(LinhasGrade &listagem, QStringList &totais, const LinhasGrade &atributos)
{
    for (QString &t : totais)
        if (t == QLatin1String("0"))
            t.clear();
    for (int c = 0; c < int(atributos.size()); ++c) {
        const QString mascara = atributos[std::size_t(c)].value(8);
        if (mascara.isEmpty())
            continue;
        for (QStringList &linha : listagem)
            if (c < linha.size())
                linha[c] = formataMascara(mascara, FTextoParaValor(linha[c].trimmed()));
        if (c < totais.size() && !totais[c].isEmpty())
            totais[c] = formataMascara(mascara, FTextoParaValor(totais[c].trimmed()));
    }
}

QString FCabecalhoColunasRelatorio(const ColunasRelatorio &colunas, std::vector<int> &inicios)
{
    QString linha;
    inicios.clear();
    for (const QStringList &a : colunas.atributos) {
        inicios.push_back(int(linha.size()));
        const QString titulo = a.value(9);
        const int tamanho = a.value(10).toInt();
        linha += titulo;
        linha +=
            tamanho < titulo.size() + 4 ? QStringLiteral("  ") : QString(tamanho - titulo.size() + 3, u' ');
    }
    return linha;
}

// ---------------------------------------------------------------- the dialog's lists

TConfigVendasListas::TConfigVendasListas(const TListagemConfigurada &listagem)
    : selecionados(listagem.padrao()),
      filtro(QStringLiteral("NOMEFORM = '%1'").arg(listagem.NomeFormRelatorio()))
{
    for (const auto &l : listagem.linhas())
        visiveis << l.DESCRICAO;
    visiveis.sort();
}

Recusa TConfigVendasListas::ativa() const
{
    if (!visiveis.isEmpty())
        return {};
    return Recusa::de(
               QStringLiteral(
                   "Não há registros na tabela de configuração de consultas e relatórios\r(VarCoRel) para a "
                   "opção ") +
               filtro + QStringLiteral(".\rUtilize o suporte da Kvz para auxiliá-lo nesta configuração."))
        .comTitulo(QStringLiteral("Aviso"));
}

void TConfigVendasListas::adiciona(int i)
{
    definirPadrao = false;
    if (visiveis.isEmpty())
        return mensagens.push_back(aviso(QStringLiteral("Não há nenhum item para ser adicionado !")));
    if (i < 0 || i >= visiveis.size())
        return mensagens.push_back(aviso(QStringLiteral("Não hã nenhum item selecionado !")));
    const QString d = visiveis[i].left(30);
    if (!selecionados.contains(d))
        selecionados << d;
}

void TConfigVendasListas::remove(int i)
{
    definirPadrao = false;
    if (selecionados.size() == 1)
        return mensagens.push_back(
            aviso(QStringLiteral("Atenção, pelo menos um campo deverá estar selecionado.")));
    if (i < 0 || i >= selecionados.size())
        return mensagens.push_back(aviso(QStringLiteral("Não hã nenhum item selecionado !")));
    selecionados.removeAt(i);
}

int TConfigVendasListas::sobe(int i)
{
    definirPadrao = false;
    if (i < 0 || i >= selecionados.size()) {
        mensagens.push_back(aviso(QStringLiteral("Não há itens selecionados")));
        return i;
    }
    if (i == 0) {
        mensagens.push_back(aviso(QStringLiteral("Este é o primeiro campo !")));
        return i;
    }
    selecionados.swapItemsAt(i, i - 1);
    return i - 1;
}

int TConfigVendasListas::desce(int i)
{
    definirPadrao = false;
    if (i < 0 || i >= selecionados.size()) {
        mensagens.push_back(aviso(QStringLiteral("Não há itens selecionados")));
        return i;
    }
    if (i == selecionados.size() - 1) {
        mensagens.push_back(aviso(QStringLiteral("Este é o último campo !")));
        return i;
    }
    selecionados.swapItemsAt(i, i + 1);
    return i + 1;
}

bool TConfigVendasListas::ok(TListagemConfigurada &listagem, bool saiSemCampos)
{
    if (selecionados.isEmpty())
        return saiSemCampos;
    listagem.defineSelecionados(selecionados, definirPadrao);
    return true;
}

} // namespace shell
