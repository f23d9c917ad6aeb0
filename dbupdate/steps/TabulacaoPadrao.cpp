#include "dbupdate/steps/TabulacaoPadrao.h"

namespace dbupdate {

void semeiaTabulacao(db::Conexao &c, const QString &tabela, std::initializer_list<LinhaTabulacao> linhas,
                     const QString &colunasExtras, const QString &valoresExtras)
{
    if (!c.consultar(QStringLiteral("SELECT FIRST 1 1 AS X FROM %1").arg(tabela)).vazio())
        return;
    const QString sql =
        QStringLiteral(
            "INSERT INTO %1 (POSICAO, NOME, TIPO, TABELA, CAMPO, LINHA, COLUNA, TAMANHO, DECIMAIS, "
            "ROTULO, DADOPRODUTO, DADOULTIMAPAGINA, SELECIONADO_IMPRESSO, FIXO%2) VALUES (:PPOS, "
            ":PNOME, :PTIPO, :PTAB, :PCAMPO, :PLINHA, :PCOLUNA, :PTAM, :PDEC, :PROT, :PPROD, 'N', "
            ":PSEL, :PFIXO%3)")
            .arg(tabela, colunasExtras.isEmpty() ? QString() : QStringLiteral(", ") + colunasExtras,
                 valoresExtras.isEmpty() ? QString() : QStringLiteral(", ") + valoresExtras);
    const auto texto = [](const char *t) { return *t ? db::Valor(QString::fromUtf8(t)) : db::Nulo; };
    int posicao = 0;
    for (const LinhaTabulacao &l : linhas) {
        const bool selecionado = *l.selecionado == 'S';
        c.executar(sql, {{QStringLiteral("PPOS"), ++posicao},
                         {QStringLiteral("PNOME"), QString::fromUtf8(l.nome)},
                         {QStringLiteral("PTIPO"), texto(l.tipo)},
                         {QStringLiteral("PTAB"), texto(l.tabela)},
                         {QStringLiteral("PCAMPO"), texto(l.campo)},
                         {QStringLiteral("PLINHA"), l.linha},
                         {QStringLiteral("PCOLUNA"), l.coluna},
                         {QStringLiteral("PTAM"), l.tamanho},
                         {QStringLiteral("PDEC"), l.decimais},
                         {QStringLiteral("PROT"), texto(l.rotulo)},
                         {QStringLiteral("PPROD"), QString::fromLatin1(l.produto)},
                         {QStringLiteral("PSEL"), QString::fromLatin1(selecionado ? "S" : "N")},
                         {QStringLiteral("PFIXO"), QString::fromLatin1(selecionado ? "N" : "S")}});
    }
}

} // namespace dbupdate
