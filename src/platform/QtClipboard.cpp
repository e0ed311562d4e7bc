/*
 * Hands each request to the application's one QClipboard and keeps no state, so the
 * QGuiApplication must exist first.
 */
#include "platform/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

bool QtClipboard::hasPicture() const
{
    // The data still belongs to the clipboard, so it is only looked at here.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

QImage QtClipboard::picture() const
{
    return QGuiApplication::clipboard()->image();
}

void QtClipboard::setPicture(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

void QtClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

void QtClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}
