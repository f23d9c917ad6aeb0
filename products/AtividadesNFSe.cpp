#include "AtividadesNFSe.h"

namespace produtos {

void TAtividadesNFSe::carrega(db::Conexao &conexao)
{
    m_linhas.clear();
    for (const db::Linha &l :
         conexao.consultar(QStringLiteral("SELECT CODIGOATIVIDADE, DESCRICAOATIVIDADE, ALIQUOTAISS, "
                                          "CODIGOLISTASERVICO, DESCRICAOLISTASERVICO "
                                          "FROM LISTASERVICOSNFSE ORDER BY DESCRICAOATIVIDADE")))
        m_linhas.push_back({l.texto(u"CODIGOATIVIDADE").trimmed(), l.texto(u"DESCRICAOATIVIDADE").trimmed(),
                            l.decimal(u"ALIQUOTAISS"), l.texto(u"CODIGOLISTASERVICO").trimmed(),
                            l.texto(u"DESCRICAOLISTASERVICO").trimmed()});
}

int TAtividadesNFSe::localiza(const QString &texto, bool porDescricao, int atual) const
{
    if (texto.isEmpty())
        return atual;
    for (std::size_t i = 0; i < m_linhas.size(); ++i) {
        const QString &valor = porDescricao ? m_linhas[i].DescricaoAtividade : m_linhas[i].CodigoAtividade;
        if (valor.startsWith(texto, Qt::CaseInsensitive))
            return int(i);
    }
    return atual;
}

QStringList TAtividadesNFSe::colunas(int prefeitura)
{
    QStringList c{QStringLiteral("Código Atividade"), QStringLiteral("Descrição Atividade"),
                  QStringLiteral("Alíquota ISS")};
    if (prefeitura != 1 && prefeitura != 3)
        c << QStringLiteral("Código Lista Serviço") << QStringLiteral("Descrição Lista Serviço");
    return c;
}

void PSelecionaAtividade(const std::optional<AtividadeNFSe> &escolhida, QString &codigoAtividade,
                         QString &codigoListaServico)
{
    if (!escolhida)
        return;
    codigoAtividade = escolhida->CodigoAtividade;
    codigoListaServico = escolhida->CodigoListaServico;
}

} // namespace produtos
